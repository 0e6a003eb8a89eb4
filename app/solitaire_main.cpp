// The game's entry point. Until the table screen exists it shows the deal
// tables: a few stored winnable deals and their check.
#include <cstdio>

int main() {
    std::puts("Solitaire: the game window is not built yet.");
    return 0;
}

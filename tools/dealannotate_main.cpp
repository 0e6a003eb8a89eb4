// dealannotate: writes the recycle companion file of a stored deal table.
//   dealannotate --draw one assets/deals/one_card.txt --output one_card.recycles.txt
//       --nodes 4000000 --seconds 60
// For each record: the fewest recycles a win of its deal needs (0, 1, 2 or more/unknown)
// and, where the table's own line recycles more than a limit the deal is winnable in, a
// line within it. The table itself is only read; the companion is written whole or not at
// all.

#include "tools/annotate/AnnotateCommand.h"

int main(int argc, char** argv) {
    return annotate::DealAnnotateMain(argc, argv);
}

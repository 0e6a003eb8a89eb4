// dealtool: makes the stored deal tables, checks them, and shows a few deals.
//   dealtool generate --draw one --count 1500 --seed 1 --output assets/deals/one_card.txt
//   dealtool verify --draw one assets/deals/one_card.txt   (--draw is required: a line is
//   only legal in its own draw mode)
//   dealtool demo

#include "tools/deal/DealCommand.h"

int main(int argc, char** argv) {
    return deal::DealToolMain(argc, argv);
}

// kinday: prints the kin reading of today's date, or of the date given as
// the first argument, month first (kinday 7-26-1995).
#include <ctime>

#include "entry.h"

int main(int argc, char** argv) {
  return kinday::close_stdout(kinday::run_at(argc, argv, std::time(nullptr)));
}

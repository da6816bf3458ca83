// The game's entry point.
#include "board/Program.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv);
}

// quarryday: parses the command line and runs the game.
#include <cstdio>

int main(int, char**)
{
    std::puts("Quarry Day");
    return 0;
}

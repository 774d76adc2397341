#include "DemoRun.h"

// The real application in this process, against the stand-in account service unless options name
// another one.
int main(int argc, char *argv[]) {
    return runDemo(argc, argv);
}

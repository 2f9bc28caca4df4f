// The statistics window of the QEL Text Editor.
#include "app/StartUp.h"

int main(int argc, char** argv) {
    return qel::RunQelStat(argc, argv);
}

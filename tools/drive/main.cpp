/*
 * Runs the Drive program and passes its result on as exit code.
 */
#include "App/Programs.h"

int main(int argc, char** argv) {
    return zorvan::Run(zorvan::Program::Drive, argc, argv);
}

/*
 * Hands the command line to runOrthavel and returns its exit status.
 */
#include "start_up.h"

int main(int argc, char* argv[])
{
    return orthavel::runOrthavel(argc, argv);
}

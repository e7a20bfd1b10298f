/*
 * Program entry: hands the arguments to Executa and returns its exit status.
 */
#include "cli/comandos.h"

int main(int argc, char** argv) { return quv::cli::Executa(argc, argv); }

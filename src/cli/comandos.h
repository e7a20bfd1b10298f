#pragma once

namespace quv::cli {

// Runs the command named by the arguments; answers the process exit status.
int Executa(int argc, char** argv);

}  // namespace quv::cli

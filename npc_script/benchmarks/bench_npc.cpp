// Keystroke colouring, Save and Open on long scripts. Built with -DKIT_BUILD_BENCHMARKS=ON.
int main() { return 0; }

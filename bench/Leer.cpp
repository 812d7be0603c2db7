// The empty C++ program: the yardstick of the start-up benchmark.
int main() { return 0; }

// An entry point that does nothing and returns 0 at once.
int main() {}

#include <cstdio>
int main() { std::fputs("judge: not built yet\n", stderr); return 2; }

#include <cstdio>

int main(int argc, char** argv) {
    std::fprintf(stderr, "Three Lanterns is still being built.\n");
    return 1;
}

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("qxrvch %s\n", QXRVCH_VERSION);
        return 0;
    }
    std::printf("usage: qxrvch --help\n");
    return 2;
}

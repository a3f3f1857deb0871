#include <cstdlib>

// Leaks one block from our own code, so a test can show that LeakSanitizer still reports such
// a leak while the suppressions for system libraries are in force.
int main()
{
    void* volatile block = std::malloc(4099);
    block = nullptr;
    return block == nullptr ? 0 : 1;
}

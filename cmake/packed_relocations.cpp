// The C library's dynamic linker reads packed relative relocations only in a program that names its
// version of them. This linker packs them without naming it, so the program names it here.
extern "C" char GLIBC_ABI_DT_RELR;
[[gnu::used]] static const void* const namesPackedRelocations = &GLIBC_ABI_DT_RELR;

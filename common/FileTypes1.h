#pragma once

#include <memory>

#include "FileType.h"

// The program's file types: the single type "any", which matches every file,
// so that the comparison window accepts drops of any kind.
class FileTypes1 {
public:
    // Builds "any" and registers it, once all four properties are set.
    static void _Initialize();
    // The type "any"; null before start-up has built it and after shut-down.
    static platform::FileType* Any();
    // Drops the type (shut-down).
    static void Release();

private:
    static std::unique_ptr<platform::FileType> pAny;
};

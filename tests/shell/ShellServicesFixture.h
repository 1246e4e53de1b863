#pragma once

#include "MemoryRegistry.h"
#include "RecordingShell.h"
#include "Services.h"
#include "StubMainWindow.h"

// Installs a recording shell and an in-memory registry for one test.
class ScopedShellAndRegistry {
public:
    ScopedShellAndRegistry()
    {
        Services::setShell(&shell);
        Services::setRegistry(&registry);
    }
    ~ScopedShellAndRegistry()
    {
        Services::setShell(nullptr);
        Services::setRegistry(nullptr);
    }
    RecordingShell shell;
    MemoryRegistry registry;
};

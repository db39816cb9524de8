#pragma once

namespace orthavel {

// A system library opened on first use rather than at start-up, so that the window
// does not wait for (or carry) sound and printing until they are asked for.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname) : m_soname(soname) {}
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Opens the library the first time; false when it is not installed.
    bool load();

    // The named function, typed as the library's own header declares it; null if absent.
    template <class Function> Function* function(const char* name) const
    {
        return reinterpret_cast<Function*>(address(name));
    }

    // Points `slot` at the function of that name; false when the library lacks it.
    template <class Function> bool bind(Function*& slot, const char* name) const
    {
        slot = function<Function>(name);
        return slot != nullptr;
    }

private:
    void* address(const char* name) const;

    const char* m_soname;
    void* m_handle = nullptr;
    bool m_tried = false;
};

// The functions of a library opened on first use, bound once for the whole run. `Api`
// is a struct of function pointers with the library's name in `kLibrary` and a
// `bool bind(const SharedLibrary&)` that binds every one of them. Null when the library
// is not installed or lacks one of the functions: the feature then does nothing.
template <class Api> const Api* lazyApi()
{
    static SharedLibrary library(Api::kLibrary);
    static const Api* const api = []() -> const Api* {
        static Api functions;
        return library.load() && functions.bind(library) ? &functions : nullptr;
    }();
    return api;
}

} // namespace orthavel

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# What the build makes from content/ (textures, sounds, the sample city) lands here, under the same resource paths.
set(ORVANE_GENERATED_CONTENT ${PROJECT_BINARY_DIR}/content)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffunction-sections)
# Vectors start out as zero, for which glm gives them a copy constructor; copying one is still cheap.
add_compile_options(-Wno-range-loop-construct)
# Generation is seeded and must give the same city on every machine, so no fused multiply-adds.
add_compile_options(-ffp-contract=off -fno-math-errno)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports these inside the standard library's own string and vector code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
    if(CMAKE_UNITY_BUILD)
        # It takes the sources of a unit for headers, whose classes should not hold file-local types.
        add_compile_options(-Wno-subobject-linkage)
    endif()
else()
    # Clang 19 reports that GCC 12's std::stable_sort calls a deprecated function of its own library.
    add_compile_options(-Wno-deprecated-declarations)
endif()
add_link_options(LINKER:--gc-sections LINKER:--as-needed)

if(ORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(ORVANE_SANITIZE_THREAD)
    if(ORVANE_SANITIZE)
        message(FATAL_ERROR "The thread sanitizer cannot be combined with the address sanitizer.")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=thread)
endif()

if(ORVANE_FUZZ)
    # Tracing every comparison would halve the speed, and geometry has no magic numbers to find.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp,stack-depth,indirect-calls)
endif()

# A static library of every source below the current folder.
function(orvane_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})

    # Most of a small file's compile time goes on the headers, so with CMAKE_UNITY_BUILD a folder is compiled as one.
    set_target_properties(${name} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# A text that can be set when configuring. Only `source` sees it, as a macro, so that a change rebuilds one file.
function(orvane_setting source name value meaning)
    set(${name} ${value} CACHE STRING ${meaning})
    set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS "${name}=\"${${name}}\"")
endfunction()

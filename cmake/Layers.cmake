# What every target of the project has in common.

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

add_library(common INTERFACE)
target_include_directories(common INTERFACE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/Classes")
target_link_libraries(common INTERFACE fmt::fmt glm::glm)

# add_precompiled_header(NAME HEADERS header... USES target...) compiles headers once, for many targets to reuse.
function(add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES")
    file(CONFIGURE OUTPUT "${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE common ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

# Library headers that most sources need. None of the project's own, so that editing those stays cheap.
set(common_headers <algorithm> <array> <chrono> <cmath> <filesystem> <fmt/format.h> <functional> <glm/vec2.hpp> <map>
    <memory> <optional> <set> <span> <string> <string_view> <variant> <vector>)
add_precompiled_header(precompiled HEADERS ${common_headers})

# add_layer(NAME [FLAT] USES target...) makes a library of the current folder: with FLAT, without its subfolders.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "FLAT" "" "USES")
    if(arg_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()

# add_program(NAME USES target...) makes build/NAME of the current folder's main.cpp.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${arg_USES} CLI11::CLI11)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
endfunction()

# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Project-wide compile settings shared by every target.

option(GLOW_WERROR "Treat compiler warnings as errors" OFF)
option(GLOW_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(GLOW_WARNING_FLAGS
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wconversion -Wsign-conversion -Wold-style-cast -Wcast-qual -Wformat=2
    -Wimplicit-fallthrough)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND GLOW_WARNING_FLAGS -Wsuggest-override -Wduplicated-cond -Wlogical-op)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    list(APPEND GLOW_WARNING_FLAGS -Wsuggest-override -Winconsistent-missing-override)
endif()
if(GLOW_WERROR)
    list(APPEND GLOW_WARNING_FLAGS -Werror)
endif()

if(GLOW_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# glow_warnings(<target>): the project's warning set on one of our own targets.
function(glow_warnings target)
    target_compile_options(${target} PRIVATE ${GLOW_WARNING_FLAGS})
endfunction()

# glow_library(<name> <sources...>): a static library of one folder, includes from the root.
function(glow_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    glow_warnings(${name})
endfunction()

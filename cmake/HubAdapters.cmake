# The hub's cable adapters, read from data/udev/hub-adapters.list, the one list of them: the udev rule
# and the package's scripts (data/) and the program's own table (src/device/) are made from it.
#
#   GRILLORA_HUB_ADAPTERS        one "vendor:product" entry per adapter, in the file's order
#   GRILLORA_HUB_ADAPTER_NAMES   what each adapter is, in the same order
#   GRILLORA_HUB_ADAPTER_VENDORS each vendor ID once
#   GRILLORA_HUB_RULE_FILE       the udev rule's file name (numbered below 73-seat-late.rules, which
#                                gives the devices tagged "uaccess" to the user at the seat)
set(GRILLORA_HUB_ADAPTER_LIST ${PROJECT_SOURCE_DIR}/data/udev/hub-adapters.list)
set(GRILLORA_HUB_RULE_FILE 60-grillora-hub.rules)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${GRILLORA_HUB_ADAPTER_LIST})

set(GRILLORA_HUB_ADAPTERS)
set(GRILLORA_HUB_ADAPTER_NAMES)
set(GRILLORA_HUB_ADAPTER_VENDORS)
file(STRINGS ${GRILLORA_HUB_ADAPTER_LIST} adapter_lines)
foreach(line IN LISTS adapter_lines)
    if(line MATCHES "^[ \t]*(#|$)")
        continue()
    endif()
    if(NOT line MATCHES "^([0-9a-f][0-9a-f][0-9a-f][0-9a-f]) ([0-9a-f][0-9a-f][0-9a-f][0-9a-f]) +([^ ].*)$")
        message(FATAL_ERROR "${GRILLORA_HUB_ADAPTER_LIST}: not \"vendor product name\": ${line}")
    endif()
    set(adapter "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}")
    if(adapter IN_LIST GRILLORA_HUB_ADAPTERS)
        message(FATAL_ERROR "${GRILLORA_HUB_ADAPTER_LIST}: ${adapter} is listed twice")
    endif()
    list(APPEND GRILLORA_HUB_ADAPTERS ${adapter})
    # A name holds no list separator.
    string(REPLACE ";" "," name "${CMAKE_MATCH_3}")
    list(APPEND GRILLORA_HUB_ADAPTER_NAMES "${name}")
    if(NOT CMAKE_MATCH_1 IN_LIST GRILLORA_HUB_ADAPTER_VENDORS)
        list(APPEND GRILLORA_HUB_ADAPTER_VENDORS ${CMAKE_MATCH_1})
    endif()
endforeach()
if(NOT GRILLORA_HUB_ADAPTERS)
    message(FATAL_ERROR "${GRILLORA_HUB_ADAPTER_LIST} lists no adapter")
endif()

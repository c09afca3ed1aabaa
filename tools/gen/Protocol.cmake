# carspot_protocol_sources(<part> <target>): runs the protocol generator for one part (net:
# messages, enumerations and the records they carry; data: entities, the other records,
# EntityFactory, the operation table and the class registry; tests: sample fillers) into
# ${CMAKE_BINARY_DIR}/generated, at build time whenever a schema or the generator
# changes, and adds the generated sources to <target>, which may live in the parent
# folder. Adding a class to a schema reconfigures.
function(carspot_protocol_sources part target)
  file(GLOB schemas CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/net/messages/*.schema ${CMAKE_SOURCE_DIR}/data/entities/*.schema)
  set(gen ${CMAKE_SOURCE_DIR}/tools/gen/gen_protocol.py)
  set(out ${CMAKE_BINARY_DIR}/generated)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${gen})
  execute_process(COMMAND ${Python3_EXECUTABLE} ${gen} --part ${part} --list ${schemas}
                  OUTPUT_VARIABLE listed ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "protocol schema: ${err}")
  endif()
  string(STRIP "${listed}" listed)
  string(REPLACE "\n" ";" listed "${listed}")
  list(TRANSFORM listed PREPEND ${out}/)
  add_custom_command(
    OUTPUT ${listed}
    COMMAND ${Python3_EXECUTABLE} ${gen} --part ${part} --out ${out} --source-root ${CMAKE_SOURCE_DIR} ${schemas}
    DEPENDS ${gen} ${schemas}
    COMMENT "Generating protocol code (${part})"
    VERBATIM)
  # The rule belongs to this folder; a custom target here lets a target elsewhere wait for it.
  add_custom_target(carspot_protocol_${part} DEPENDS ${listed})
  add_dependencies(${target} carspot_protocol_${part})
  target_sources(${target} PRIVATE ${listed})
endfunction()

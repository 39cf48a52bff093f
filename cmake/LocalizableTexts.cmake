# The typed text accessors are generated at build time from the committed text table.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# lumora_localizable_texts(<out_var>): adds the generation step and sets <out_var> to the generated
# sources (accessors, key table, and the translators' template Localizable.ts).
function(lumora_localizable_texts out_var)
  set(data ${PROJECT_SOURCE_DIR}/LumoraResources/Texts/Localizable.tsv)
  set(script ${PROJECT_SOURCE_DIR}/cmake/generate_localizable.py)
  set(out_dir ${PROJECT_BINARY_DIR}/generated/LumoraResources/Symbols)
  set(template ${PROJECT_BINARY_DIR}/generated/LumoraResources/Texts/Localizable.ts)
  set(outputs
    ${out_dir}/LocalizableTable.h ${out_dir}/LocalizableTable.cpp
    ${out_dir}/LumoraLocalizable.h ${out_dir}/LumoraLocalizable.cpp)
  add_custom_command(
    OUTPUT ${outputs} ${template}
    COMMAND Python3::Interpreter ${script} --data ${data} --out ${out_dir} --ts ${template}
    DEPENDS ${data} ${script}
    COMMENT "Generating the localized-text accessors"
    VERBATIM)
  set(${out_var} ${outputs} ${template} PARENT_SCOPE)
endfunction()

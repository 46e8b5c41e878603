# One target per parser of the importers.
foreach(parser text_source stardict dictd_index dictzip article_styles)
  lexorin_fuzz_target(fuzz_import_${parser} ${CMAKE_CURRENT_LIST_DIR}/import_${parser}_fuzz.cpp lexorin_importers_core)
endforeach()
# One target per set of source files, read whole as the importer reads them.
foreach(set stardict_set idx_gz dictd_set dict_dz)
  lexorin_fuzz_target(fuzz_import_${set} ${CMAKE_CURRENT_LIST_DIR}/import_source_set_fuzz.cpp lexorin_importers_core)
  target_compile_definitions(fuzz_import_${set} PRIVATE LEXORIN_SOURCE_SET=${set})
  lexorin_warnings(fuzz_import_${set})
endforeach()

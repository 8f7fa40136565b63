# icons.cmake: the menu icons of the two editors, drawn from the starter content once it is
# generated, by kvl3tool's thumbnail drawing, into ${KVL_ICON_DIR}/<size>x<size>/apps/kvl3-level.png
# and kvl3-model.png (the hicolor theme's layout). Included by packaging/ after every folder is
# added, so that the command-line tool's target is known here.
set(KVL_ICON_DIR ${CMAKE_BINARY_DIR}/content/icons)
set(KVL_ICON_SIZES 32 48 64 128 256)
set(kvl_icon_content ${CMAKE_BINARY_DIR}/content/out)

set(kvl_icons "")
foreach(size ${KVL_ICON_SIZES})
  set(dir ${KVL_ICON_DIR}/${size}x${size}/apps)
  # The level editor's icon is the sample arena seen at an angle, the model editor's a starter
  # character; both are drawn in the content folder, where the texture set is, and again whenever
  # the tool changes.
  set(level_icon kvl3tool thumbnail --view angle sample.map --size ${size} -o ${dir}/kvl3-level.png)
  set(model_icon kvl3tool thumbnail --view angle models/dude.mdl --size ${size} -o ${dir}/kvl3-model.png)
  add_custom_command(
    OUTPUT ${dir}/kvl3-level.png ${dir}/kvl3-model.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${level_icon}
    COMMAND ${model_icon}
    DEPENDS ${CMAKE_BINARY_DIR}/content/content.stamp kvl3tool
    WORKING_DIRECTORY ${kvl_icon_content}
    COMMENT "Drawing the editors' ${size} x ${size} icons"
    VERBATIM)
  list(APPEND kvl_icons ${dir}/kvl3-level.png ${dir}/kvl3-model.png)
endforeach()
add_custom_target(icons ALL DEPENDS ${kvl_icons})
add_dependencies(icons content)

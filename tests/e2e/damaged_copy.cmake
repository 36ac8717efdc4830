cmake_minimum_required(VERSION 3.25)
# --check-scenes on damaged copies of the game's own resource root: each
# damage must be reported with its file and object path, and the run must
# fail. Only the data files are copied (pictures are known by their index
# files), so the copy is small.
#   PROGRAM  the game     ASSETS  the resource root     WORK  a folder for the copies
function(damaged_copy name file from to)
  set(root ${WORK}/${name})
  file(REMOVE_RECURSE ${root})
  file(GLOB_RECURSE data RELATIVE ${ASSETS} ${ASSETS}/scenes/*.json ${ASSETS}/Prefabs/*.json ${ASSETS}/Sprites/*.json)
  foreach(rel IN LISTS data)
    configure_file(${ASSETS}/${rel} ${root}/${rel} COPYONLY)
  endforeach()
  if("${to}" STREQUAL "<removed>")
    file(REMOVE ${root}/${file})
  else()
    file(READ ${root}/${file} text)
    string(FIND "${text}" "${from}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: ${file} no longer holds ${from}; update this test")
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
    file(WRITE ${root}/${file} "${text}")
  endif()
  execute_process(COMMAND ${PROGRAM} --check-scenes --assets ${root} RESULT_VARIABLE code ERROR_VARIABLE err
                  OUTPUT_VARIABLE out)
  if(code EQUAL 0)
    message(FATAL_ERROR "${name}: --check-scenes passed a damaged copy:\n${out}${err}")
  endif()
  foreach(expected IN LISTS ARGN)
    string(FIND "${err}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: the report does not contain \"${expected}\":\n${err}")
    endif()
  endforeach()
  message("${name}: reported as it should be:\n${err}")
endfunction()

damaged_copy(required_reference_cleared Prefabs/Tools/PanelPartes.json
  "\"parent\": \"PanelPartes/PanelOpciones/ScrollRectOpciones/Viewport/PANEL\"" "\"parent\": null"
  "Prefabs/Tools/PanelPartes.json: PanelPartes/PanelOpciones/ObjetPooler: ObjetPooler.parent: a required reference, not set")
damaged_copy(declared_name_renamed Prefabs/Library/PanelConfirmar.json
  "\"name\": \"btnConfirmar\"" "\"name\": \"btnAceptar\""
  "Prefabs/Editor/EditorStage.json: EditorStage/ControlJuego: ControlJuego looks up \"Prefabs/Library/PanelConfirmar/…/btnConfirmar\": no such object")
damaged_copy(scene_name_renamed Prefabs/Tools/PanelPartes.json
  "\"name\": \"PanelOpciones\"" "\"name\": \"Opciones\""
  "Prefabs/Tools/PanelPartes.json: PanelPartes: BotonPanelPartes looks up \"PanelOpciones/ScrollRectOpciones\": no object of that name in this file or in any scene")
damaged_copy(picture_removed Sprites/shell/loading.json "" "<removed>"
  "scenes/main.json: Canvas/" "Image.sprite: no picture \"Sprites/shell/loading#loading_0\"")

# The minigames: a required reference cleared, a child the code finds renamed,
# a looked-up tag dropped.
damaged_copy(merge_required_reference_cleared scenes/merge.json
  "\"_progressBarCargasSpawn\": \"Canvas/Juego/BarraCargas\"" "\"_progressBarCargasSpawn\": null"
  "scenes/merge.json: SpawnCatManager: SpawnCatManager._progressBarCargasSpawn: a required reference, not set")
damaged_copy(merge_sparkle_renamed Prefabs/Merge/GatoMerge.json
  "\"name\": \"Brillo\"" "\"name\": \"Destello\""
  "Prefabs/Merge/GatoMerge.json: GatoMerge: MergeCat looks up \"(own object)/Brillo\": no such object")
damaged_copy(merge_entry_image_renamed Prefabs/Merge/PanelGatito.json
  "\"name\": \"ImgCat\"" "\"name\": \"Gato\""
  "scenes/merge.json: UIManagerMerge: UIManagerMerge looks up \"_panelGatitoPrefab/ImgCat\": no such object")
damaged_copy(merge_slot_tag_dropped scenes/merge.json
  "\"tag\": \"EspacioSpawn\"" "\"tag\": \"Espacio\""
  "scenes/merge.json: SpawnCatManager: SpawnCatManager looks up an object tagged \"EspacioSpawn\": no object carries that tag")
damaged_copy(bubbles_required_reference_cleared scenes/bubbles.json
  "\"_spawner\": \"Spawner\"" "\"_spawner\": null"
  "scenes/bubbles.json: " "._spawner: a required reference, not set")
# The editor's item panel: found by its tag, opened by a category's name.
damaged_copy(item_panel_tag_dropped Prefabs/Tools/PanelPartes.json
  "\"tag\": \"pnlElemento\"" "\"tag\": \"pnl\""
  "OrdenBotonesController looks up an object tagged \"pnlElemento\": no object carries that tag"
  "ControlJuego looks up an object tagged \"pnlElemento\"")
damaged_copy(category_argument_misspelt Prefabs/Tools/PanelPartes.json
  "\"call\": \"BotonPanelPartes.MostrarPanel\",\n                 \"args\": [\n                  \"ojos\""
  "\"call\": \"BotonPanelPartes.MostrarPanel\",\n                 \"args\": [\n                  \"ojoz\""
  "Prefabs/Tools/PanelPartes.json: PanelPartes/BarraCategorias/Partes/Viewport/PanelBotones/Btnojos: Button.onClick: binding \"BotonPanelPartes.MostrarPanel\": argument 0: \"ojoz\" is not a category")

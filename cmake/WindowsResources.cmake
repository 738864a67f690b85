# kvod_embed_windows_resources(<target> <rc file> <ico file>)
# Compiles a resource script into a Windows program: its version record and
# its icon group. The script names its icon by file name alone; the folder of
# <ico file> is where the resource compiler finds it.
function(kvod_embed_windows_resources target rc ico)
    get_filename_component(rc "${rc}" ABSOLUTE)
    get_filename_component(ico "${ico}" ABSOLUTE)
    get_filename_component(ico_dir "${ico}" DIRECTORY)
    target_sources(${target} PRIVATE "${rc}")
    set_property(SOURCE "${rc}" APPEND PROPERTY INCLUDE_DIRECTORIES "${ico_dir}")
    set_property(SOURCE "${rc}" APPEND PROPERTY OBJECT_DEPENDS "${ico}")
endfunction()

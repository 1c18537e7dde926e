# VantrelSDK::VantrelSDK is the one target that a host links: the SDK, and the engine's window to show it in.
# VANTREL_RESOURCES tells the host's code where the SDK's resources are.
add_library(VantrelSDK INTERFACE)
add_library(VantrelSDK::VantrelSDK ALIAS VantrelSDK)
target_link_libraries(VantrelSDK INTERFACE vantrel-sdk engine-desktop)
target_compile_definitions(VantrelSDK INTERFACE
    $<BUILD_INTERFACE:VANTREL_RESOURCES="${PROJECT_SOURCE_DIR}/src/VantrelSDK/Resources">
    $<INSTALL_INTERFACE:VANTREL_RESOURCES="$<INSTALL_PREFIX>/share/vantrel-sdk">)

if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()

add_custom_target(package-contents DEPENDS dev-backend)

function(vantrel_install_libraries folder)
    get_directory_property(libraries DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    foreach(library IN LISTS libraries)
        add_dependencies(package-contents ${library})
        install(TARGETS ${library} EXPORT VantrelSDK ARCHIVE DESTINATION lib/vantrel-sdk)
    endforeach()
    get_directory_property(subfolders DIRECTORY ${folder} SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        vantrel_install_libraries(${subfolder})
    endforeach()
endfunction()

vantrel_install_libraries(src)
install(TARGETS VantrelSDK EXPORT VantrelSDK INCLUDES DESTINATION include/vantrel-sdk)
install(DIRECTORY src/ DESTINATION include/vantrel-sdk FILES_MATCHING PATTERN *.h PATTERN Resources EXCLUDE)
install(DIRECTORY src/VantrelSDK/Resources/ DESTINATION share/vantrel-sdk)

install(TARGETS dev-backend)
install(DIRECTORY dev-backend/config/ DESTINATION share/dev-backend)

include(CMakePackageConfigHelpers)
write_basic_package_version_file(VantrelSDKConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT VantrelSDK NAMESPACE VantrelSDK:: FILE VantrelSDKTargets.cmake DESTINATION lib/cmake/VantrelSDK)
install(FILES cmake/VantrelSDKConfig.cmake cmake/Dependencies.cmake ${PROJECT_BINARY_DIR}/VantrelSDKConfigVersion.cmake
        DESTINATION lib/cmake/VantrelSDK)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(CLI11 REQUIRED)

# What the engine's source files stand on. No header of these reaches the layers above.
pkg_check_modules(platform REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 libpng vorbisfile ogg libzip libcurl libcrypto)

# The packer takes these two without the rest.
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)

# Only the content tools read MIDI files.
pkg_check_modules(smf REQUIRED IMPORTED_TARGET smf)

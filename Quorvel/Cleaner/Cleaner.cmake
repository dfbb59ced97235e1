# The cleaner's screens: junk, large and old files, duplicates, the disk map,
# the uninstaller, the shredder and the startup items. Each screen adds its
# files here.
target_sources(QuorvelApp PRIVATE
)

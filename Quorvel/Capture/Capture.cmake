# The capture screens: screenshots and their annotation editor, the screen
# recorder, text recognition and media compression. Each screen adds its
# files here.
target_sources(QuorvelApp PRIVATE
)

# The clipboard screens: the clipboard history and its vault. Each screen
# adds its files here.
target_sources(QuorvelApp PRIVATE
)

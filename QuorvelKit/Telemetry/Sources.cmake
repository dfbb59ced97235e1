target_sources(QuorvelKit PRIVATE
)

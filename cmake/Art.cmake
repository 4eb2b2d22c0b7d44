add_custom_target(art)

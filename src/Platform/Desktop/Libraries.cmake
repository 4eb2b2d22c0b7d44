# The libraries behind the desktop platform. Their headers reach no other layer.

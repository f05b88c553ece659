// Kept in the page's script list so its place and version query stay stable; it publishes nothing.

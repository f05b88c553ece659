// Placeholder entry until this script is written; publishes nothing yet.

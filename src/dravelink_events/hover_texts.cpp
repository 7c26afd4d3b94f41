// Hover descriptions: to be written

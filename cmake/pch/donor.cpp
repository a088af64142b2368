// The one unit of a precompiled-header donor library (cmake/QuillonPch.cmake): the headers come with it.

// The precompiled-header targets need one source of their own to be compiled at all.

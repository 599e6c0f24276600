# A Tk entry for the end-to-end tests on X11: it prints "ready" once it has the keyboard focus, then "text:" and
# its whole text after every change, one line each, with a backslash, a line break and a tab written \\, \n and \t.
# The option "password" shows stars for what is typed, as a password entry does; "grab" takes the whole keyboard, as
# a passphrase prompt does; "clipboard:TEXT" copies TEXT, as the user would have before; "text:TEXT" has the entry
# start with TEXT, the cursor at its end; "beside:TEXT" puts another entry above it with TEXT selected there, which
# keeps the PRIMARY selection, since this entry does not export its own.
package require Tk

fconfigure stdout -encoding utf-8
wm title . "orv-tk-entry"
entry .field -width 40 -textvariable content
if {"password" in $argv} {
    .field configure -show *
}
pack .field
trace add variable content write {apply {{args} {
    puts "text:[string map [list \\ \\\\ \n \\n \t \\t] $::content]"
    flush stdout
}}}

foreach option $argv {
    if {[string match clipboard:* $option]} {
        clipboard clear
        clipboard append [string range $option 10 end]
    } elseif {[string match beside:* $option]} {
        entry .beside -width 40
        .beside insert 0 [string range $option 7 end]
        pack .beside -before .field
        .field configure -exportselection 0
    }
    if {[string match text:* $option]} {
        set content [string range $option 5 end]
        .field icursor end
    }
}

tkwait visibility .field
if {[winfo exists .beside]} {
    .beside selection range 0 end
}
focus -force .field
if {"grab" in $argv} {
    grab -global .
}
proc sayReadyOnceFocused {} {
    if {[focus] eq ".field" && ("grab" ni $::argv || [grab status .] eq "global")} {
        puts ready
        flush stdout
    } else {
        after 10 sayReadyOnceFocused
    }
}
sayReadyOnceFocused

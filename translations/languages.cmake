# The languages Orthavel speaks besides English: one orthavel_<language>.ts in this folder
# for each. A language is its ISO 639 code, with a country where the country matters
# (pt_BR, pt_PT). The program takes the desktop's language from this list.
set(ORTHAVEL_LANGUAGES
    cs cy da de es fi fr it nb nl pl pt_BR pt_PT sv)

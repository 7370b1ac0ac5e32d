# SPDX-License-Identifier: GPL-3.0-or-later
# The Dutch catalogue: every text of the template as its own translation, in UTF-8.
# usage: cmake -DMSGEN=... -DTEMPLATE=... -DOUTPUT=... -P identity_catalogue.cmake
execute_process(COMMAND ${MSGEN} --force-po --lang=nl -o ${OUTPUT} ${TEMPLATE}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "msgen failed on ${TEMPLATE}")
endif()
file(READ ${OUTPUT} catalogue)
string(REPLACE "charset=CHARSET" "charset=UTF-8" catalogue "${catalogue}")
# Dutch has a form for one and one for every other count, as the Dutch texts in the code.
string(REPLACE "nplurals=INTEGER; plural=EXPRESSION;" "nplurals=2; plural=(n != 1);" catalogue
               "${catalogue}")
string(REPLACE "#, fuzzy\nmsgid \"\"" "msgid \"\"" catalogue "${catalogue}")
file(WRITE ${OUTPUT} "${catalogue}")

# The floors of src/, from the ground up: each floor is one static library (idraven_<floor>)
# built from the sources of its folders (with their subfolders, except forms/ and the folders
# of another floor), and may use only the floors below it. base and the non-Qt part of
# platform are the ground floor together. The driver (calc/driver) calls the engine and the
# result tables, so it sits above both. The forms (every <folder>/forms) and the Qt part of
# platform sit above them all, in idraven_forms. Read by CMakeLists.txt and by the tests.
set(IDRAVEN_PIANI base components input calc results driver cad editors shell tools)
set(IDRAVEN_CARTELLE_base base platform/core)
set(IDRAVEN_CARTELLE_components components)
set(IDRAVEN_CARTELLE_input input)
set(IDRAVEN_CARTELLE_calc calc)
set(IDRAVEN_CARTELLE_results results)
set(IDRAVEN_CARTELLE_driver calc/driver)
set(IDRAVEN_CARTELLE_cad cad)
set(IDRAVEN_CARTELLE_editors editors)
set(IDRAVEN_CARTELLE_shell shell)
set(IDRAVEN_CARTELLE_tools tools)

# Stages the extension (sources, manifest with the project's version, the generated language
# table), compiles it with TypeScript and packages it with vsce, all from the npm tools folder.
# cmake -D source=DIR -D stage=DIR -D tools=DIR -D node=PATH -D version=X.Y.Z
#       -D languages=languages.json -D vsix=FILE -P Package.cmake
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
file(COPY ${source}/src ${source}/tsconfig.json ${source}/.vscodeignore ${source}/README.md
     DESTINATION ${stage})
file(COPY_FILE ${languages} ${stage}/languages.json)
file(READ ${source}/package.json manifest)
string(JSON manifest SET "${manifest}" version "\"${version}\"")
file(WRITE ${stage}/package.json "${manifest}\n")
file(CREATE_LINK ${tools}/node_modules ${stage}/node_modules SYMBOLIC)

function(run)
    execute_process(COMMAND ${ARGV} WORKING_DIRECTORY ${stage} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed (${status}): ${ARGV}")
    endif()
endfunction()

run(${node} ${tools}/node_modules/typescript/bin/tsc -p .)
file(REMOVE ${vsix})
run(${node} ${tools}/node_modules/@vscode/vsce/vsce package --no-dependencies --skip-license
    --allow-missing-repository --out ${vsix})

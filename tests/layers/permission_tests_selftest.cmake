# The permission-list check on a planted tree: tests that change or ask about permissions, directly, through
# a helper (of a helper, in another file) or through their fixture, are named when missing from the list,
# as is a listed test that no file defines; listed ones, and tests that only mention such things in a
# comment or call a member of the same name, pass.
# cmake -DCHECK=<permission_tests.cmake> -DWORK=<scratch folder> -P this file
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/tests/one/helpers.cpp [=[
// Helpers: one reaches chmod itself, one through the first, one never.
QString makeReadOnly(const QString& path) {
    chmod(path.toUtf8().constData(), 0555);
    return path;
}

QString readOnlyFolder(const QString& path,
                       int unused) {
    return makeReadOnly(path);
}

void plain(int x[2]) {
    x[0] = 1;
}
]=])
file(WRITE ${WORK}/tests/one/one_test.cpp [=[
struct LockedFixture : ::testing::Test {
    void SetUp() override { QFile::setPermissions(dir, QFile::ReadOwner); }
};

TEST(Direct, AsksWhoRuns) {
    if (geteuid() == 0)
        GTEST_SKIP();
}

TEST(Direct, AsksForAccess) {
    EXPECT_EQ(::access(path, W_OK), -1);
}

TEST(ThroughHelpers, TwoDeep) {
    const int a[2] = {1, 2};
    readOnlyFolder(dir.path(), a[0]);
}

TEST_F(LockedFixture, AnyTest) {
    EXPECT_TRUE(true);
}

TEST(Listed, MakesReadOnly) {
    makeReadOnly(dir.path());
}

TEST(Clean, OnlyAComment) {
    // chmod(path, 0444) would do it; geteuid() is not asked.
    other.readOnlyFolder(x);
    plain(y);
}
]=])
file(WRITE ${WORK}/list.txt "# comment\none_tests Listed.MakesReadOnly\none_tests Gone.NoLongerThere\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -DLIST=${WORK}/list.txt -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(output "${out}${err}")
# CMake wraps its error lines: join them again.
string(REGEX REPLACE "\n +" " " flat "${output}")

set(failures)
if(result EQUAL 0)
    list(APPEND failures "the planted tree passed")
endif()
foreach(name Direct.AsksWhoRuns Direct.AsksForAccess ThroughHelpers.TwoDeep LockedFixture.AnyTest
        Gone.NoLongerThere)
    string(FIND "${flat}" "${name}" at)
    if(at EQUAL -1)
        list(APPEND failures "not named: ${name}")
    endif()
endforeach()
foreach(name Listed.MakesReadOnly Clean.OnlyAComment)
    string(FIND "${flat}" "${name}" at)
    if(NOT at EQUAL -1)
        list(APPEND failures "named although listed or clean: ${name}")
    endif()
endforeach()

# With each of them listed, the tree passes.
file(WRITE ${WORK}/list.txt "one_tests Listed.MakesReadOnly\none_tests Direct.AsksWhoRuns\n"
    "one_tests Direct.AsksForAccess\none_tests ThroughHelpers.TwoDeep\none_tests LockedFixture.AnyTest\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -DLIST=${WORK}/list.txt -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    list(APPEND failures "the tree with every test listed failed:\n${out}${err}")
endif()

if(failures)
    list(JOIN failures "\n" listing)
    message(FATAL_ERROR "${listing}\n--- check output:\n${output}")
endif()

/*
 * Tests platform::AtomTable, which maps names to 16-bit atoms from 0xC000 up and ignores case.
 * Adding a known name returns its atom again and counts one more reference, remove drops one
 * reference, and a number freed by the last remove is handed out again.
 */
#include "platform/atom_table.h"

#include <gtest/gtest.h>

using platform::AtomTable;

TEST(AtomTable, SameNameSharesAnAtomUntilTheLastRemove)
{
    AtomTable atoms;
    const quint16 first = atoms.add(QStringLiteral("VBSHOTKEY0"));
    EXPECT_GE(first, 0xC000);
    EXPECT_EQ(atoms.add(QStringLiteral("vbshotkey0")), first); // names ignore case
    const quint16 other = atoms.add(QStringLiteral("VBSHOTKEY1"));
    EXPECT_NE(other, first);
    EXPECT_EQ(atoms.count(), 2);

    EXPECT_TRUE(atoms.remove(first));
    EXPECT_EQ(atoms.count(), 2); // one reference is left
    EXPECT_TRUE(atoms.remove(first));
    EXPECT_EQ(atoms.count(), 1);
    EXPECT_FALSE(atoms.remove(first));
    EXPECT_FALSE(atoms.remove(0));
}

TEST(AtomTable, FreedNumbersAreReusedSoRepeatedAddRemoveNeverRunsOut)
{
    AtomTable atoms;
    const quint16 kept = atoms.add(QStringLiteral("kept"));
    quint16 previous = 0;
    for (int i = 0; i < 70000; ++i) { // more than the 16384 atoms there are
        const quint16 atom = atoms.add(QStringLiteral("VBSHOTKEY%1").arg(i % 6));
        ASSERT_NE(atom, 0) << i;
        ASSERT_NE(atom, kept);
        if (previous != 0) {
            // Each name is removed right after it is added, so the next add must get the same
            // number back.
            ASSERT_EQ(atom, previous) << i;
        }
        previous = atom;
        atoms.remove(atom);
    }
    EXPECT_EQ(atoms.count(), 1);
}

TEST(AtomTable, FullTableGivesZero)
{
    AtomTable atoms;
    for (int i = 0; i < 0x4000; ++i)
        ASSERT_NE(atoms.add(QString::number(i)), 0) << i;
    EXPECT_EQ(atoms.add(QStringLiteral("one too many")), 0);
    // The name "0" was added first and holds 0xC000, so it is still found with the table full.
    EXPECT_EQ(atoms.add(QStringLiteral("0")), 0xC000); // existing names still resolve
}

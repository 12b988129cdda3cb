import com.google.common.base.CaseFormat;
import com.google.common.base.Joiner;
import com.google.common.base.Splitter;
import com.google.common.base.Strings;
import com.google.common.collect.ArrayListMultimap;
import com.google.common.collect.ImmutableList;
import com.google.common.collect.ImmutableSortedMap;
import com.google.common.collect.Lists;
import com.google.common.collect.Multimap;
import com.google.common.primitives.Ints;
import java.util.Arrays;
import org.apache.commons.io.FilenameUtils;
import org.apache.commons.lang3.ArrayUtils;
import org.apache.commons.lang3.StringUtils;
import org.apache.commons.lang3.math.NumberUtils;
import org.apache.commons.lang3.tuple.Pair;

// Programs of the Apache Commons (lang3, io) and Guava libraries, run with their jars on the class
// path: string utilities, numbers, arrays, joiners and splitters, immutable and multi-valued
// collections.
public class Main {
    public static void main(String[] args) {
        System.out.println(StringUtils.upperCase("hello") + " " + StringUtils.join(new String[] {"a", "b", null}, ",") + " "
                           + StringUtils.reverse("abc") + " " + StringUtils.leftPad("7", 3, '0') + " "
                           + StringUtils.isBlank("  ") + " " + StringUtils.abbreviate("abcdefghij", 6) + " "
                           + StringUtils.countMatches("banana", "an") + " " + StringUtils.substringBetween("x[yz]w", "[", "]")
                           + " " + StringUtils.repeat("ab", "-", 3) + " " + StringUtils.difference("abcde", "abxyz"));
        System.out.println(NumberUtils.toInt("42", 0) + " " + NumberUtils.toInt("4x2", -1) + " " + NumberUtils.isCreatable("1.5e3")
                           + " " + NumberUtils.max(3, 9, 4) + " " + ArrayUtils.toString(ArrayUtils.add(new int[] {1, 2}, 3))
                           + " " + Pair.of("k", 1) + " " + ArrayUtils.indexOf(new String[] {"p", "q"}, "q") + " "
                           + Arrays.toString(ArrayUtils.subarray(new int[] {5, 6, 7, 8}, 1, 3)));
        System.out.println(FilenameUtils.getExtension("a/b/c.txt") + " " + FilenameUtils.getBaseName("a/b/c.txt") + " "
                           + FilenameUtils.normalize("a/../b/./c") + " " + FilenameUtils.concat("/x/y", "../z"));
        System.out.println(Joiner.on(", ").skipNulls().join("a", null, "b") + " "
                           + Joiner.on('&').withKeyValueSeparator("=").join(ImmutableSortedMap.of("b", 2, "a", 1)) + " "
                           + Splitter.on(',').trimResults().omitEmptyStrings().splitToList(" x , y ,,z"));
        System.out.println(ImmutableList.of(3, 1, 2).reverse() + " " + Lists.partition(ImmutableList.of(1, 2, 3, 4, 5), 2) + " "
                           + Ints.join("|", 4, 5, 6) + " " + Ints.max(4, 9, 2) + " " + Strings.padStart("7", 3, '0') + " "
                           + CaseFormat.UPPER_UNDERSCORE.to(CaseFormat.LOWER_CAMEL, "SOME_CONSTANT_NAME"));
        Multimap<String, Integer> multi = ArrayListMultimap.create();
        multi.put("odd", 1);
        multi.put("even", 2);
        multi.put("odd", 3);
        System.out.println(multi.get("odd") + " " + multi.get("even") + " " + multi.size() + " " + multi.containsEntry("odd", 3));
    }
}

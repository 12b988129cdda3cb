import org.junit.*;
import org.junit.rules.*;
import org.junit.runner.*;
import org.junit.runner.notification.Failure;
import org.junit.runners.Parameterized;
import org.junit.runners.Parameterized.Parameters;
import static org.junit.Assert.*;
import static org.hamcrest.CoreMatchers.*;
import java.util.*;

public class Main {
  public static class Calculator {
    int divide(int a, int b) { return a / b; }
  }
  @FixMethodOrder(org.junit.runners.MethodSorters.NAME_ASCENDING)
  public static class CalculatorTest {
    static List<String> log = new ArrayList<>();
    @Rule public TestName name = new TestName();
    @Rule public ExpectedException thrown = ExpectedException.none();
    @Rule public Timeout globalTimeout = Timeout.millis(20000);
    Calculator c;
    @BeforeClass public static void beforeAll() { log.add("beforeClass"); }
    @AfterClass public static void afterAll() { log.add("afterClass"); }
    @Before public void setUp() { c = new Calculator(); log.add("before " + name.getMethodName()); }
    @After public void tearDown() { log.add("after " + name.getMethodName()); }
    @Test public void a_divides() { assertEquals(3, c.divide(7, 2)); }
    @Test(expected = ArithmeticException.class) public void b_byZero() { c.divide(1, 0); }
    @Test public void c_fails() { assertEquals("sums", 5, c.divide(10, 3)); }
    @Test public void d_hamcrest() { assertThat(Arrays.asList(1, 2, 3), hasItem(2)); assertThat("kelvin", both(startsWith("kel")).and(containsString("vi"))); }
    @Test public void e_hamcrestFails() { assertThat("abc", is(equalTo("abd"))); }
    @Test public void f_expectedRule() { thrown.expect(IllegalStateException.class); thrown.expectMessage("boom"); throw new IllegalStateException("a boom here"); }
    @Ignore("not today") @Test public void g_ignored() { fail(); }
    @Test public void h_arrays() { assertArrayEquals(new int[]{1, 2, 3}, new int[]{1, 2, 4}); }
    @Test public void i_assume() { Assume.assumeTrue("only on Tuesdays", false); }
    @Test(timeout = 5000) public void j_timeout() throws Exception { Thread.sleep(10); }
    @Test public void k_error() { Integer.parseInt("x1"); }
  }
  @RunWith(Parameterized.class)
  public static class ParamTest {
    @Parameters(name = "{index}: {0}+{1}={2}") public static Collection<Object[]> data() {
      return Arrays.asList(new Object[][]{{1, 1, 2}, {2, 3, 5}, {4, 4, 9}});
    }
    final int a, b, sum;
    public ParamTest(int a, int b, int sum) { this.a = a; this.b = b; this.sum = sum; }
    @Test public void adds() { assertEquals(sum, a + b); }
  }
  public static void main(String[] args) {
    for (Class<?> k : new Class<?>[]{CalculatorTest.class, ParamTest.class}) {
      Result r = JUnitCore.runClasses(k);
      System.out.println(k.getSimpleName() + ": run " + r.getRunCount() + " failed " + r.getFailureCount() + " ignored " + r.getIgnoreCount() + " assumption " + r.getAssumptionFailureCount() + " ok " + r.wasSuccessful());
      List<String> lines = new ArrayList<>();
      for (Failure f : r.getFailures()) lines.add(f.getTestHeader() + " | " + f.getException().getClass().getName() + " | " + f.getMessage());
      Collections.sort(lines);
      for (String l : lines) System.out.println("  " + l);
    }
    System.out.println(CalculatorTest.log);
    Request req = Request.method(CalculatorTest.class, "a_divides");
    System.out.println(new JUnitCore().run(req).getRunCount() + " " + Description.createTestDescription(Main.class, "x").getDisplayName());
  }
}

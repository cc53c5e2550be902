# The two set-up commands: `make demo` and `make test`.
PREFIX ?= /usr/local
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
DEMO_DIR ?= $(HOME)/.cache/kiralo-demo

# Debian 12 packages, one list per use: building the program, running the
# demo, and the tests with their tools. Add a package to the list of the use
# that needs it.
BUILD_PACKAGES = cmake g++ make pkg-config liballegro4-dev libpng-dev libchafa-dev libglib2.0-dev libexpat1-dev
DEMO_PACKAGES = zip unzip arj
TEST_PACKAGES = libgtest-dev libgmock-dev libbenchmark-dev \
                tmux xvfb xfonts-base x11-apps x11-utils xterm xdotool \
                clang libclang-rt-14-dev man-db groff-base mame

# The packages of the list that are not installed yet.
missing = $$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | \
            grep -q 'install ok installed' || echo $$p; done)

# Installs the missing packages of the list: as root directly, else through
# sudo; without sudo it prints the line to run as root and stops.
define installmissing
missing="$(call missing,$(1))"; missing=$$(echo $$missing); \
if [ -z "$$missing" ]; then exit 0; fi; \
if [ "$$(id -u)" -eq 0 ]; then \
  echo "Installing: $$missing"; \
  apt-get update && env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
elif command -v sudo > /dev/null 2>&1; then \
  echo "Installing with sudo: $$missing"; \
  sudo apt-get update && sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
else \
  echo "These Debian packages are missing, and there is no sudo to install them."; \
  echo "Run this as root (for example after su -), then run make again:"; \
  echo "  apt-get install $$missing"; \
  exit 1; \
fi
endef

CONFIGURE = cmake -S . -B $(BUILD) -DKIRALO_WERROR=ON
# What the program and the demo are made of; the tests build everything.
PROGRAM_TARGETS = kiralo kiralo_graphics

.PHONY: all build test demo install clean

all: build

build:
	@$(call installmissing,$(BUILD_PACKAGES))
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAM_TARGETS)

# The whole suite: the normal build, the same tests under AddressSanitizer
# and UndefinedBehaviorSanitizer, and a short run of every fuzz target.
test:
	@$(call installmissing,$(BUILD_PACKAGES) $(DEMO_PACKAGES) $(TEST_PACKAGES))
	$(CONFIGURE) -DKIRALO_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD)-asan -DKIRALO_WERROR=ON -DKIRALO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DKIRALO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	cd $(BUILD)-fuzz && ctest --output-on-failure -j $(JOBS)

# The scratch folder is emptied only when it is one the demo made (it holds
# the marker file) or empty, never another folder that DEMO_DIR may name.
demo:
	@$(call installmissing,$(BUILD_PACKAGES) $(DEMO_PACKAGES))
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAM_TARGETS) kiralo-demodata
	@if [ -e "$(DEMO_DIR)" ] && [ ! -e "$(DEMO_DIR)/.kiralo-demo" ] && [ -n "$$(ls -A "$(DEMO_DIR)")" ]; then \
	  echo "$(DEMO_DIR) exists and is not a KIRALO demo folder; choose another DEMO_DIR."; exit 1; fi
	rm -rf "$(DEMO_DIR)"
	mkdir -p "$(DEMO_DIR)"
	cp -R demo/. "$(DEMO_DIR)/"
	touch "$(DEMO_DIR)/.kiralo-demo"
	cd "$(DEMO_DIR)" && ./make-demo-data "$(CURDIR)/$(BUILD)/kiralo-demodata"
	@echo "The demo runs in $(DEMO_DIR) (a fresh copy each time; the repository is never touched)."
	cd "$(DEMO_DIR)" && "$(CURDIR)/$(BUILD)/kiralo"

# Installs what `make` built (the program stripped of its debugging
# information); it builds nothing itself, so `sudo make install` leaves the
# build folder as the user made it.
BINDIR = $(DESTDIR)$(PREFIX)/bin
LIBDIR = $(DESTDIR)$(PREFIX)/lib/kiralo
MANDIR = $(DESTDIR)$(PREFIX)/share/man/man6

install:
	@if [ ! -x $(BUILD)/kiralo ] || [ ! -f $(BUILD)/kiralo-graphics.so ]; then \
	  echo "Nothing is built yet: run make first, then make install."; exit 1; fi
	@if ! mkdir -p "$(BINDIR)" "$(LIBDIR)" "$(MANDIR)" 2> /dev/null || \
	    [ ! -w "$(BINDIR)" ] || [ ! -w "$(LIBDIR)" ] || [ ! -w "$(MANDIR)" ]; then \
	  echo "$(DESTDIR)$(PREFIX) cannot be written by $$(id -un): run sudo make install."; exit 1; fi
	install -s -m 755 $(BUILD)/kiralo "$(BINDIR)/kiralo"
	install -s -m 644 $(BUILD)/kiralo-graphics.so "$(LIBDIR)/kiralo-graphics.so"
	install -m 644 $(BUILD)/kiralo.6 "$(MANDIR)/kiralo.6"

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz
